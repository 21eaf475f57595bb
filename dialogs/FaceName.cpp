/*
 * Turns typed text into a name fit for a path, or throws. Trimming precedes the check, so ".."
 * with blanks around it is still refused, while the check alone rejects untrimmed names.
 */
#include "dialogs/FaceName.h"

#include "dialogs/TrimText.h"

#include <QCoreApplication>

#include <stdexcept>

namespace zandrel {

bool IsUsableFaceName(const QString& name) {
    return !name.isEmpty() && name == TrimBlanksAndControls(name) && !name.contains('/') &&
           !name.contains('\\') && name != "." && name != "..";
}

QString CheckedFaceName(const QString& typed) {
    QString name = TrimBlanksAndControls(typed);
    if (!IsUsableFaceName(name))
        throw std::invalid_argument(
            QCoreApplication::translate("FaceName", "Invalid face name.").toStdString());
    return name;
}

} // namespace zandrel

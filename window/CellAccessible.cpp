/*
 * Qt asks the installed factory for an interface by class name; a cell gets a CellAccessible,
 * whose press action ends in the same Activate as a mouse click or a key.
 */
#include "window/CellAccessible.h"

#include "window/CellImage.h"

#include <QAccessibleWidget>

namespace zandrel {

namespace {

class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellImage* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    // Every cell can take the focus: the arrow keys bring it there.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The base class derives this from the focus policy, which is NoFocus on cells away from
        // the cursor.
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<CellImage*>(widget())->Activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* CellInterface(const QString& className, QObject* object) {
    // The name match is what makes the static_cast valid.
    if (className == QLatin1String(CellImage::staticMetaObject.className()) && object)
        return new CellAccessible(static_cast<CellImage*>(object));
    // Null lets Qt try its other factories for other widgets.
    return nullptr;
}

} // namespace

void InstallCellAccessibility() {
    // The static's initialiser runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(CellInterface);
        return true;
    }();
    (void)installed;
}

} // namespace zandrel

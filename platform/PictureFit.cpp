/*
 * Scales a size to fit another and centres it.
 */
#include "platform/PictureFit.h"

namespace zandrel::platform {

QRect FitCentred(QSize picture, QSize frame) {
    if (picture.isEmpty() || frame.isEmpty())
        return {};
    const QSize fitted = picture.scaled(frame, Qt::KeepAspectRatio);
    // 640x480 in 1920x1080 becomes 1440x1080 at (240, 0).
    return {QPoint((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2),
            fitted};
}

} // namespace zandrel::platform

// The reference for start-up figures: a bare Qt window with 64 picture
// labels, the least a board of this size can cost.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Board"));
    window.setFixedSize(501, 446);
    QPixmap picture(30, 30);
    picture.fill(Qt::darkCyan);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            auto* label = new QLabel(&window);
            label->setPixmap(picture);
            label->setGeometry(23 + 40 * column, 112 + 40 * row, 30, 30);
        }
    window.show();
    return QApplication::exec();
}

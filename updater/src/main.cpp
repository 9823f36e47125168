/*
 * Opens the update window for the product group named by the only command-line argument, which is
 * read as UTF-8.
 */
#include "CheckUpdate.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Any other argument count shows a notice and exits with 0 without opening a window.
    if (argc != 2) {
        QMessageBox::information(nullptr, QStringLiteral("更新提示"), QStringLiteral("未找到参数"));
        return 0;
    }
    const QString group = QString::fromUtf8(argv[1]);
    qDebug() << group;
    CheckUpdate window(group);
    window.show();
    return app.exec();
}

/*
 * Builds the hooks the program itself uses: Qt message boxes that return once closed, the process
 * check from HostCheck, an exit that goes through the application's event loop, and the
 * executable's folder as the update's root.
 */
#include "CheckUpdateHooks.h"

#include "HostCheck.h"

#include <QCoreApplication>
#include <QMessageBox>

CheckUpdateHooks CheckUpdateHooks::standard()
{
    CheckUpdateHooks hooks;
    hooks.information = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text);
    };
    hooks.critical = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text);
    };
    hooks.hostRunning = IsHostRunning;
    hooks.exit = [](int code) { QCoreApplication::exit(code); };
    hooks.appFolder = QCoreApplication::applicationDirPath();
    return hooks;
}

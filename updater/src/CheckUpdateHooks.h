// What the update window asks of its surroundings: message boxes, whether
// ARCHICAD is running, ending the program, and the updater's folder.
// standard() gives the program's own behaviour; tests put their own in.
#pragma once

#include <QString>

#include <functional>

class QWidget;

struct CheckUpdateHooks {
    // A box with one OK button; returns when it is closed.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> information;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> critical;
    // Whether ARCHICAD is running, waiting at most timeoutMs for the answer.
    std::function<bool(int timeoutMs)> hostRunning;
    int hostCheckTimeoutMs = 30000;
    // Ends the program with `code` once control is back in the event loop.
    std::function<void(int code)> exit;
    // A request (the version check, each download) fails when this long
    // passes without a byte arriving.
    int transferTimeoutMs = 30000;
    // The version check, request and answer together, fails when it takes
    // longer than this (the answer is a few lines).
    int versionCheckLimitMs = 60000;
    // A download fails when, over slowWindowMs, fewer bytes arrive than
    // slowBytesPerSecond would bring in that time.
    int slowWindowMs = 60000;
    qint64 slowBytesPerSecond = 1024;
    // The bytes a download holds in memory before they are written out.
    qint64 readBufferBytes = 256 * 1024;
    // How many downloads run at the same time; the others wait their turn.
    int parallelDownloads = 4;
    // The folder the update's entries are relative to.
    QString appFolder;

    static CheckUpdateHooks standard();
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the application right after a window's first paint, for start-up measurements, and
// tells the measuring script when that was.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

// With QUILLOT_FIRST_PAINT_FD set to an open file descriptor, writes the CLOCK_MONOTONIC time
// in nanoseconds to it as one decimal line: the clock that the script read at the spawn.
inline void ReportFirstPaint() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("QUILLOT_FIRST_PAINT_FD", &ok);
    if (!ok) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0 && write(fd, line, static_cast<size_t>(length)) != length) {
        std::perror("first paint");
    }
    close(fd);
}

class QuitAfterFirstPaint : public QObject {
public:
    // Watches every widget of window's: the first paint of any of them starts the pass that
    // paints the whole window, and the queued report and quit run once that pass is flushed.
    explicit QuitAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // Queued, so it runs once the paint has been handled and flushed.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    ReportFirstPaint();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// With QUILLOT_BENCH_PLUGINS set, names the Qt plugins this process loaded, so a run can
// show that no desktop theme or image plugin slipped in.
inline void ReportLoadedPlugins() {
    if (qEnvironmentVariableIsEmpty("QUILLOT_BENCH_PLUGINS")) return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return;
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/plugins/");
        if (at < 0) continue;
        const QString name = QString::fromUtf8(line.mid(at + 9));
        if (!plugins.contains(name)) plugins << name;
    }
    std::fprintf(stderr, "plugins: %s\n", qPrintable(plugins.join(QLatin1Char(' '))));
}

#pragma once
// Files the user picks to send and files the program saves where the user chose, over the
// file-dialog seam: a picked file is refused above its cap before it is read, and a saved one
// is written whole or not at all.

#include "state/guests/guest_import_api.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class TabroFileDialogs;

// One file from the open dialog, read whole: none when the user cancelled. Larger than `cap`
// bytes it is refused with `tooLarge` as the user's text; a read that fails with the system's.
QCoro::Task<std::optional<PickedGuestFile>> pickFileUnder(QWidget* context, TabroFileDialogs& dialogs,
                                                          QString filter, qint64 cap, QString tooLarge);
// The save dialog offering `name`, then the bytes written there: false when the user cancelled.
// A failed write raises `notWritten` as the user's text (empty: the system's).
QCoro::Task<bool> saveFileAs(QWidget* context, TabroFileDialogs& dialogs, QString name, QString filter,
                             QByteArray bytes, QString notWritten = {});

// A file the server makes (a template, say), saved where the user chooses: true once written.
// Both steps run through guard, which shows a failure; a cancelled dialog and a page that went
// meanwhile give false.
QCoro::Task<bool> saveFetched(QWidget* page, std::function<QCoro::Task<QByteArray>()> fetch,
                              std::function<QCoro::Task<bool>(QWidget* page, QByteArray bytes)> save);

#pragma once

// The system's single-byte (ANSI) code page, through which the settings
// store shifts its texts. Windows has one per system; elsewhere Latin-1
// stands in for it. A character the code page lacks becomes "?".

#include <QByteArray>
#include <QString>

QByteArray toAnsiCodePage(const QString &text);
QString fromAnsiCodePage(const QByteArray &bytes);

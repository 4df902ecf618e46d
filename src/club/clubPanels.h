#pragma once
// Small helpers the club's controllers share: opening and closing a dialog (a PanelScript) and
// switching screens with the button click.
#include <QObject>
#include <QString>

namespace clubPanels {
void show(QObject *panel);
void close(QObject *panel);
void go(const QString &screen);
void notice(const QString &text);
} // namespace clubPanels

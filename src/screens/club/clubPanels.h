#pragma once
// Small helpers the club's controllers share: switching screens with the button click, and the
// toast notice.
#include <QObject>
#include <QString>

namespace clubPanels {
void go(const QString &screen);
void notice(const QString &text);
} // namespace clubPanels

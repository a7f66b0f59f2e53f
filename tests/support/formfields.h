#pragma once

#include <QStringList>

class QWidget;

// What the window's four text fields show, title to body text, as the user reads them.
QStringList formTexts(const QWidget *p_Window);

#include "plainprogress.h"

#include <QLabel>
#include <QProgressDialog>

namespace {
constexpr int MinimumWidth = 360;
}

QProgressDialog *plainProgressDialog(QWidget *p_Window, const QString &p_Title,
                                     const QString &p_Text)
{
    auto *progress = new QProgressDialog(p_Window);
    progress->setWindowTitle(p_Title);
    auto *label = new QLabel(progress);
    label->setTextFormat(Qt::PlainText);
    label->setText(p_Text);
    progress->setLabel(label);
    progress->setWindowModality(p_Window ? Qt::WindowModal : Qt::ApplicationModal);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    // Left to itself the dialog takes the width of its short label, and a
    // window manager cuts its title short.
    progress->setMinimumWidth(MinimumWidth);
    return progress;
}

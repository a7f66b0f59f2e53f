#include "buttonlabels.h"

#include "ui_mainwindow.h"

#include <QCoreApplication>

namespace {
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("ButtonLabels", p_Text);
}

// A caption's words: no icon glyph (a private-use character) and no trailing
// "...", which a screen reader would read out as dots.
QString wordsOf(const QString &p_Caption)
{
    QString words;
    for (const QChar character : p_Caption)
        if (character.category() != QChar::Other_PrivateUse)
            words.append(character);
    words = words.trimmed();
    if (words.endsWith(QLatin1String("...")))
        words.chop(3);
    return words;
}

void label(QToolButton *p_Button, const QString &p_Name, const QString &p_ToolTip)
{
    p_Button->setAccessibleName(p_Name);
    p_Button->setToolTip(p_ToolTip);
}
} // namespace

// The colour and font buttons are named and explained by the same words; the
// body text is "Text", as in the form's own caption beside its field.
void labelButtons(Ui::MainWindow &p_Form)
{
    const QList<QPair<QToolButton *, QString>> styleButtons{
        {p_Form.title_color_button, tr("Title colour")},
        {p_Form.title_font_button, tr("Title font")},
        {p_Form.subtitle_color_button, tr("Subtitle colour")},
        {p_Form.subtitle_font_button, tr("Subtitle font")},
        {p_Form.header_color_button, tr("Header colour")},
        {p_Form.header_font_button, tr("Header font")},
        {p_Form.text_color_button, tr("Text colour")},
        {p_Form.text_font_button, tr("Text font")}};
    for (const auto &button : styleButtons)
        label(button.first, button.second, button.second);

    const QList<QPair<QToolButton *, QString>> outputButtons{
        {p_Form.add_image_button, tr("Open a photo for the cover")},
        {p_Form.save_pdf_button, tr("Save the cover as a one-page PDF file")},
        {p_Form.save_image_button, tr("Save the cover as a PNG or JPEG image at 300 ppi")},
        {p_Form.print_button, tr("Print the cover on a printer of your choice")}};
    for (const auto &button : outputButtons)
        label(button.first, wordsOf(button.first->text()), button.second);
}

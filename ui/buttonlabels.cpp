#include "buttonlabels.h"

#include "ui_mainwindow.h"

#include <QCoreApplication>

namespace {
struct ButtonLabels
{
    Q_DECLARE_TR_FUNCTIONS(ButtonLabels)
};

// A caption's words: no icon glyph (a private-use character) and no trailing
// "..." or the translations' "…", which a screen reader would read out as dots.
QString wordsOf(const QString &p_Caption)
{
    QString words;
    for (const QChar character : p_Caption)
        if (character.category() != QChar::Other_PrivateUse)
            words.append(character);
    words = words.trimmed();
    if (words.endsWith(QLatin1String("...")))
        words.chop(3);
    else if (words.endsWith(QChar(0x2026)))
        words.chop(1);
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
        {p_Form.title_color_button, ButtonLabels::tr("Title colour")},
        {p_Form.title_font_button, ButtonLabels::tr("Title font")},
        {p_Form.subtitle_color_button, ButtonLabels::tr("Subtitle colour")},
        {p_Form.subtitle_font_button, ButtonLabels::tr("Subtitle font")},
        {p_Form.header_color_button, ButtonLabels::tr("Header colour")},
        {p_Form.header_font_button, ButtonLabels::tr("Header font")},
        {p_Form.text_color_button, ButtonLabels::tr("Text colour")},
        {p_Form.text_font_button, ButtonLabels::tr("Text font")}};
    for (const auto &button : styleButtons)
        label(button.first, button.second, button.second);

    const QList<QPair<QToolButton *, QString>> outputButtons{
        {p_Form.add_image_button, ButtonLabels::tr("Open a photo for the cover")},
        {p_Form.save_pdf_button, ButtonLabels::tr("Save the cover as a one-page PDF file")},
        {p_Form.save_image_button,
         ButtonLabels::tr("Save the cover as a PNG or JPEG image at 300 ppi")},
        {p_Form.print_button, ButtonLabels::tr("Print the cover on a printer of your choice")}};
    for (const auto &button : outputButtons)
        label(button.first, wordsOf(button.first->text()), button.second);
}

#include "keyboardfocus.h"

#include "preflightnotes.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>

namespace {
// Appended to the form's own style sheet. The form gives tool buttons no border
// and 3 pixels of padding below, which the mark takes over, so that a button
// keeps its size and its caption stays put when it gets the focus; the two
// buttons with 5 pixels of padding all round give up 3 of them the same way.
const char FocusMark[] = "\nQToolButton:focus {\n"
                         "color: #0b57d0;\n"
                         "border-bottom: 3px solid #0b57d0;\n"
                         "padding-bottom: 0px;\n"
                         "}\n"
                         "#add_image_button:focus, #print_button:focus {\n"
                         "padding-bottom: 2px;\n"
                         "}\n"
                         // The preview and the body editor always have a frame
                         // of the mark's width, so that neither the page nor the
                         // text moves when the focus arrives; unfocused, the
                         // preview's frame is its own grey background.
                         "QPosterView {\n"
                         "border: 2px solid #888;\n"
                         "}\n"
                         "#text_edit {\n"
                         "border: 1px solid #777;\n"
                         "padding: 1px;\n"
                         "}\n"
                         "QPosterView:focus, #text_edit:focus {\n"
                         "border: 2px solid #0b57d0;\n"
                         "padding: 0px;\n"
                         "}";
} // namespace

void setUpKeyboardFocus(QWidget *p_Window, Ui::MainWindow &p_Form, QWidget *p_Preview)
{
    const QList<QWidget *> order{p_Form.title_edit,
                                 p_Form.title_color_button,
                                 p_Form.title_font_button,
                                 p_Form.subtitle_edit,
                                 p_Form.subtitle_color_button,
                                 p_Form.subtitle_font_button,
                                 p_Form.header_edit,
                                 p_Form.header_color_button,
                                 p_Form.header_font_button,
                                 p_Form.text_edit,
                                 p_Form.text_color_button,
                                 p_Form.text_font_button,
                                 p_Form.add_image_button,
                                 p_Form.save_pdf_button,
                                 p_Form.save_image_button,
                                 p_Form.print_button,
                                 p_Preview};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // The notes over the preview, while there are any, open as Tab reaches them.
    if (auto *notes = p_Preview->findChild<PreflightNotes *>())
        QWidget::setTabOrder(p_Preview, notes);

    // Screen readers name each field after its label.
    p_Form.label->setBuddy(p_Form.title_edit);
    p_Form.label_2->setBuddy(p_Form.subtitle_edit);
    p_Form.label_3->setBuddy(p_Form.header_edit);
    p_Form.label_4->setBuddy(p_Form.text_edit);
    p_Preview->setAccessibleName(QCoreApplication::translate("MainWindow", "Cover preview"));
    p_Preview->setAccessibleDescription(QCoreApplication::translate(
        "MainWindow", "The cover as it prints. Drag the photo or a text block with the mouse; "
                      "the arrow keys nudge the photo and Delete removes it."));

    p_Form.text_edit->setTabChangesFocus(true);
    p_Window->setStyleSheet(p_Window->styleSheet() + QLatin1String(FocusMark));
    // Taken by the window's first activation, before anyone has typed.
    p_Form.title_edit->setFocus();
}

#pragma once

namespace Ui {
class MainWindow;
}

// Tooltips and accessible names for the form's tool buttons, whose captions are
// icon glyphs that neither a new user nor a screen reader can read. Call once
// the captions are set: the output buttons are named by their own words.
void labelButtons(Ui::MainWindow &p_Form);

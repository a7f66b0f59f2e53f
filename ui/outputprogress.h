#pragma once

class OutputJob;
class QWidget;

// Shows how far p_Job has come once it takes more than a second, with
// Cancel, which keeps the file as it was as long as the output has not
// replaced it. The dialog goes when the job finishes.
void showOutputProgress(QWidget *p_Window, OutputJob *p_Job);

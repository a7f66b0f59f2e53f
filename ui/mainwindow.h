#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

namespace Ui {
class MainWindow;
}
class CoverKeeper;
class OutputJob;
class QGraphicsScene;
class QMenu;
class QPosterView;
class RecoveryRecord;
class TextFieldHistory;
struct CoverState;
enum class PdfOrigin;
struct RecoveredCover;

// The one window: the editing form on the left, the live cover on the right.
// The cover itself lives in the cover scene; the window keeps only which
// file it belongs to.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // A cover file opens as the cover; any other file as the photo of the
    // cover shown (the command line, a file dropped on the preview).
    void openFile(const QString &p_FileName);
    // Shows a cover that a window now gone left behind, as unsaved, and goes
    // on keeping it in p_Record, which it then takes. When the cover cannot
    // be shown, returns why and changes nothing.
    QString recover(const RecoveredCover &p_Cover, std::unique_ptr<RecoveryRecord> &p_Record);
    // Suits the window to the screen it is about to open on, before its first
    // show: on a screen too short for the form the form scrolls, and the
    // window fits inside the screen's available area.
    void fitToScreen();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void loadSettings();
    void writeSettings();
    void textChanged();
    void selectColor();
    void browseForPhoto();
    void printDialog();
    void printPDF();
    void printImage();
    void selectFont();
    void photoNotOpened(QString p_FileName, QString p_Reason);
    void showCoverMenu(QPoint p_Pos);
    void pastePhoto();
    void updatePhotoCommands();
    void openCoverFile();
    void saveCoverFile();
    void saveCoverFileAs();
    void openDroppedCover(QString p_FileName);
    void outputFinished(QString p_Error);

private:
    void createCommands();
    void createFramingCommands();
    // Asks, when the photo reaches a trim edge without covering the bleed
    // beyond it, whether to fill the bleed; false when the user cancels.
    bool bleedSettled();
    bool save();
    bool saveAs();
    bool writeCover(const QString &p_FileName);
    bool loadCover(const QString &p_FileName);
    // Tells the user, once its cover is open, who wrote the PDF it came from
    // when that was not Quillbay alone.
    void noteWhereFrom(const QString &p_FileName, PdfOrigin p_Origin);
    // The reason p_State cannot be shown, or empty once it is.
    QString showCover(const CoverState &p_State);
    // The cover as a file keeps it, with the body text as typed.
    CoverState coverState() const;
    void startKeeping();
    // Asks what to do with unsaved changes; false when the user keeps them open.
    bool settleUnsavedChanges();
    // Asks for a file name, starting on the cover's own with p_Suffix, and
    // starts the output of the cover there, with editing held until it is
    // done, and warns when it fails; p_Output makes the output from the name
    // and the file type chosen, or none when the user cancels on the way.
    void saveCover(const QString &p_Caption, const QString &p_Suffix, const QString &p_Filter,
                   const std::function<OutputJob *(const QString &, const QString &)> &p_Output);
    // The name a save dialog starts on for a file of p_Suffix made from the cover.
    QString suggestedFileName(const QString &p_Suffix) const;

    Ui::MainWindow *ui;
    QPosterView *m_View;
    TextFieldHistory *m_Texts;
    // The preview's context menu: the commands that have no button on the form.
    QMenu *m_CoverMenu = nullptr;
    QAction *m_RemovePhotoAction = nullptr;
    QAction *m_PastePhotoAction = nullptr;
    // Zoom, turn, mirror and fill: on while there is a photo to frame.
    QList<QAction *> m_FramingActions;
    // The file the cover was last opened from or saved to; empty until then.
    QString m_CoverFileName;
    CoverKeeper *m_Keeper = nullptr;
    // Only the first show fills in the samples; a later one (restoring a
    // minimised window) must leave the user's texts alone.
    bool m_SamplesDue = true;
    // The output under way, if any; a close asked for meanwhile waits for it.
    OutputJob *m_Output = nullptr;
    bool m_CloseAfterOutput = false;
};

#include "mainwindow.h"

#include "qposterscene.h"
#include "qposterview.h"

#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// 8.375 x 10.875 inches: the cover page with a little room to trim.
const QPageSize CoverPaper(QSizeF(213.0, 276.0), QPageSize::Millimeter);

void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device)
{
    QPainter painter(p_Device);
    p_Scene->render(&painter);
    painter.end();
}
} // namespace

void MainWindow::printDialog()
{
    QPrinter printer;
    printer.setPageSize(CoverPaper);
    auto *dialog = new QPrintDialog(&printer);
    if (dialog->exec() == QDialog::Accepted)
        renderCover(m_View->scene(), &printer);
    dialog->deleteLater();
}

void MainWindow::printPDF()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save to PDF"), QString(),
                                                          tr("PDF (*.pdf);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    QPrinter printer;
    printer.setPageSize(CoverPaper);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    renderCover(m_View->scene(), &printer);
}

void MainWindow::printImage()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save to image"), QString(), tr("PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    QPosterScene *scene = m_View->scene();
    QPixmap pixmap(scene->sceneRect().toRect().size());
    pixmap.fill(Qt::white);
    renderCover(scene, &pixmap);
    pixmap.save(fileName);
}

#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class ColourGlyphImages;
class QGraphicsScene;
class QGraphicsTextItem;
class QObject;
class QPaintDevice;
class QTextDocument;

// Colour emoji fonts hold bitmaps and no outlines. The PDF and print engines
// build every font they embed from outlines, so such glyphs come out empty;
// worse, asking for those outlines leaves the shared font face without a size,
// which breaks the glyphs for every later drawing in the process. Only the
// raster engine draws them right.
//
// While an object of this class lives, each text of the scene that holds a
// colour glyph shows a stand-in document in which every such grapheme cluster
// is an inline image drawn by the raster engine, at the cluster's place and
// size. Its destruction gives the items their own documents back, untouched.
// On a raster device nothing is swapped.
class ColourGlyphsAsImages
{
public:
    ColourGlyphsAsImages(QGraphicsScene *p_Scene, QPaintDevice *p_Device);
    ~ColourGlyphsAsImages();

private:
    Q_DISABLE_COPY(ColourGlyphsAsImages)

    struct Swap
    {
        QGraphicsTextItem *item;
        QTextDocument *own;
        QObject *owner;
        std::unique_ptr<QTextDocument> standIn;
    };
    std::unique_ptr<ColourGlyphImages> m_Images;
    std::vector<Swap> m_Swaps;
};

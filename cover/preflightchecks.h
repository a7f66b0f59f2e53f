#pragma once

#include <QList>
#include <QString>

class QPosterScene;

// Something about the cover that will look wrong on paper: a short note and a
// tooltip that says why and what helps.
struct PreflightNote
{
    QString text;
    QString explanation;

    bool operator==(const PreflightNote &p_Other) const
    {
        return text == p_Other.text && explanation == p_Other.explanation;
    }
};

// Below this many photo pixels per inch of paper a printed photo looks soft.
constexpr double SoftPhotoPpi = 150.0;

class GraphicsPhotoItem;

// How many photo pixels land on an inch of paper, whatever the photo's
// scale, framing and rotation; zero when there is no photo.
double photoPpi(const GraphicsPhotoItem *p_Photo);

// The notes that the cover scene calls for as it is now, the photo's first,
// then the texts' in the order title, subtitle, header, body text.
QList<PreflightNote> preflightNotes(const QPosterScene *p_Scene);

#pragma once

#include <QByteArray>

// The colour profiles that the PDFs embed, built into the program: sRGB
// (from icc-profiles-free) and a profile of coated offset stock made from
// FOGRA39's characterization data (icc-profiles-free) by ArgyllCMS.
QByteArray srgbProfile();
QByteArray coatedFogra39Profile();

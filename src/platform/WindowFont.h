#pragma once

#include <QFont>

namespace lisvert {

// Tahoma 8 pt (11 pixels) where it exists; elsewhere a face of similar width rather than the
// often much wider default, so that captions fit the places the layouts give them.
inline QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
    font.setPixelSize(11);
    return font;
}

} // namespace lisvert

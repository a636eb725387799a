#pragma once

#include <string>

#include <QImage>

// The 32 x 32 icons of the material database, kept as "<picture>.bmp" in the
// Material folder.
namespace databases {

inline constexpr int kIconSize = 32;

// The icon a material has until the user gives it another: a bar section,
// drawn here rather than shipped.
QImage DefaultMaterialIcon();

// A picture made into an icon: its longer side stretched to 32 pixels, the
// other divided by the same whole factor (at least 1), on white, cut at
// 32 x 32 from its top-left corner.
QImage MaterialIconFromPicture(const QImage& picture);

// The file of a picture name: the name cleaned of separators and "..", so
// that a typed name can never reach outside the folder.
std::string MaterialIconPath(const std::string& materialFolder, const std::string& picture);

// Writes the icon as a 24-bit bitmap file, replacing an older one; false
// when the file could not be written.
bool SaveMaterialIcon(const std::string& materialFolder, const std::string& picture, const QImage& icon);

// SaveIconBMP: the default icon under that picture name.
bool SaveIconBMP(const std::string& materialFolder, const std::string& picture);

} // namespace databases

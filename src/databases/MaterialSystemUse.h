#pragma once

#include <array>
#include <string>

class CSystemDoc;

// Which product systems name a material in their member material lists (the
// lists in length and in pieces of the member pages; questions and rules are
// not looked at).
namespace databases {

enum SystemKind : int { kShopfront, kDoor, kFoldingDoor, kSlider, kVerticalSlider, kPatio, kSystemKinds };

// Per kind, the names of the systems using `code` (compared exactly), joined
// with "," in the order of the system map; empty where none does.
std::array<std::string, kSystemKinds> SystemsUsingMaterial(const CSystemDoc& systems,
                                                           const std::string& code);

} // namespace databases

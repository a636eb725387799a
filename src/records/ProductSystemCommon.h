#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// What the five product system records share besides their blocks: the head
// every one of them starts with, and the copying of a system picture.
namespace records::productsystem {

// Default flag, notes, name and display name. The door and folding-door
// records gained the default flag only above version 48; the others always
// had it. A display name that comes out empty, from the file or because the
// file predates it, is replaced by the name so that users never see a blank.
void serializeHead(platform::CArchive& ar, bool defaultFlagIsGated, std::int16_t& defaultFlag,
                   std::string& notes, std::string& name, std::string& displayName);

// Copies the picture `fromName` to `toName` in `folder` (which ends with '/'),
// replacing an older file. A missing source or a failed copy is ignored: the
// copied system is still good without its picture.
void copyPictureFile(const std::string& folder, const std::string& fromName, const std::string& toName);

} // namespace records::productsystem

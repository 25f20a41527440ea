#pragma once

class QIcon;

namespace myslevorot {

// Name, version and desktop entry of the program; set before the application object, so
// the window carries them from its first appearance.
void SetApplicationIdentity();

// The program's icon as installed into the hicolor icon theme, else the copy built into
// the program.
QIcon WindowIcon();

}  // namespace myslevorot

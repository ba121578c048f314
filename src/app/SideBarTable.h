#pragma once
// The labels of the main window's shortcut side bar, top to bottom, with the
// window each opens. The captions name the keys of the menus and the home
// panel; a label itself acts only on a click.

#include <QtCore/QList>

namespace SideBarTable {

struct Label {
    int index;            // element of lblShortcut
    int top;              // top edge on the bar, in twips
    const char *caption;
    const char *window;   // "" = no command
    bool front;
    const char *writes;   // see WindowCommands::ApplyWrites
};

const QList<Label> &Labels();
const Label *ByIndex(int index);

// The shortcut labels of the home panel, top to bottom: the same commands
// under the panel's own indexes; a label shows its window without bringing
// it to the front. top is in pixels from the panel's top.
const QList<Label> &HomePanelLabels();

}  // namespace SideBarTable

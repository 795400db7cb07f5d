#pragma once

class QComboBox;

// Typing a letter in `list` goes to the first item from the current one on whose caption, leading
// blanks ignored, begins with the typed text, as it would without the blanks; the captions stay as
// they are. Call before filling the list: it gives the list a new, empty model.
void TypeAheadPastLeadingBlanks(QComboBox& list);

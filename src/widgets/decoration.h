#pragma once

class QWidget;

namespace numbrook {

// Marks a control as decoration, drawn for the eye alone (the rule under a
// problem): a screen reader's view keeps it as a separator with no words,
// off the screen, so that neither a review of the window nor a reading of
// it says it.
void hideFromScreenReaders(QWidget* control);

} // namespace numbrook

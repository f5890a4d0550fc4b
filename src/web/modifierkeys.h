#pragma once

// Qt reads a modifier key's own event as the desktop systems report it: the
// state before the key, which Qt turns around (an Alt press then carries
// Alt). A browser reports the state after the key, so Qt's page turns it
// the wrong way: Alt pressed comes without Alt, and the menu bar, which opens
// on Alt pressed and released alone, never sees it. From now on the state is
// set as the desktop systems give it before any widget sees the key. (Qt
// 6.8.2's wasm plugin, qwasmevent.cpp: a key event's modifiers are the
// browser's state of the event, KeyboardModifier::getForEvent.)
namespace numbrook::web {

void mendModifierKeys();

} // namespace numbrook::web

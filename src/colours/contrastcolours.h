#pragma once

namespace numbrook {

// A colour as red, green and blue components from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The colours the system draws with while its user asks for high contrast:
// what the platform reads from the system and the design kit draws with.
struct ContrastColours {
    Rgb window;     // windows and labels, and the ground of text boxes
    Rgb windowText; // their text, and lines
    Rgb button;     // buttons and frames
    Rgb buttonText;
    Rgb link;
    Rgb highlight; // selected text, and the focus frame drawn with it
    Rgb highlightedText;
    Rgb disabledText;

    bool operator==(const ContrastColours&) const = default;
};

} // namespace numbrook

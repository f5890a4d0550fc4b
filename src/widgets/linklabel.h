#pragma once

#include "widgets/clickablelabel.h"

namespace numbrook {

// A label that shows a web address and opens it. It takes the focus by Tab,
// shows a focus frame then, and opens its address with Enter or Space as well
// as with a click; a screen reader reads it as a link named by its address.
class LinkLabel final : public ClickableLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace numbrook

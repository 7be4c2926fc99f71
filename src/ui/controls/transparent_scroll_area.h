#pragma once

#include <QScrollArea>

namespace quorvel {

// A scroll area that shows what is behind it: no frame, no background of its own or of its
// content, and the content resized to its width.
class TransparentScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // The name keys the style sheet, so a scroll area inside the content keeps its own look.
    TransparentScrollArea(const QString& objectName, QWidget* parent);
};

}  // namespace quorvel

#pragma once

#include <QValidator>

namespace motrane {

// The key filter of the solver's edits: letters, turned into capitals as they are typed, and,
// where the edit allows them, spaces (up to a number) and full stops. Any other character, typed
// or pasted, is refused.
class TileTextValidator : public QValidator {
    Q_OBJECT

public:
    struct Allowed {
        int spaces = 0;  // how many spaces the text may hold
        bool fullStops = false;
    };

    TileTextValidator(Allowed allowed, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    Allowed allowed_;
};

}  // namespace motrane

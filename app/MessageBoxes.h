#pragma once

#include <QString>

class QWidget;

namespace motrane {

// Every message box of the program goes through this, so that tests can answer them.
class MessageBoxes {
public:
    // Skinned boxes take the current skin; plain boxes are the system's own.
    enum class Look { Skinned, Plain };
    // The answers of a question that may also be called off.
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageBoxes() = default;
    // A box with an OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text, Look look) = 0;
    // A box with Yes and No buttons; true for Yes.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text) = 0;
    // A box with Yes, No and Cancel buttons; Escape and closing the box mean Cancel.
    virtual Answer askOrCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // A save-file dialog in `folder` (empty: the system's choice) proposing `proposedName`; the
    // chosen path, or empty when cancelled. The caller asks before a file is replaced.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& proposedName, const QString& folder) = 0;
    // An open-file dialog in `folder` for an existing file; the chosen path, or empty when cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& folder) = 0;
};

// The boxes the program shows to a player.
class DialogMessageBoxes : public MessageBoxes {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, Look look) override;
    bool ask(QWidget* parent, const QString& title, const QString& text) override;
    Answer askOrCancel(QWidget* parent, const QString& title, const QString& text) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                           const QString& folder) override;
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                           const QString& folder) override;
};

}  // namespace motrane

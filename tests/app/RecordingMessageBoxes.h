#pragma once

#include <vector>

#include <QString>

#include "app/MessageBoxes.h"

// Message boxes and file dialogs that a test answers: every box is recorded, questions get
// `answer`, save dialogs `saveAs` and open dialogs `openFile` (empty: cancelled).
class RecordingMessageBoxes : public motrane::MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        Look look;
    };

    void inform(QWidget*, const QString& title, const QString& text, Look look) override
    {
        boxes.push_back({title, text, look});
    }
    bool ask(QWidget*, const QString& title, const QString& text) override
    {
        boxes.push_back({title, text, Look::Skinned});
        return answer;
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString& filter, const QString& proposed) override
    {
        boxes.push_back({title, proposed, Look::Skinned});
        lastFilter = filter;
        return saveAs;
    }
    QString chooseOpenFile(QWidget*, const QString& title, const QString& filter) override
    {
        boxes.push_back({title, QString(), Look::Skinned});
        lastFilter = filter;
        return openFile;
    }

    std::vector<Box> boxes;
    bool answer = false;
    QString saveAs;
    QString openFile;
    QString lastFilter;
};

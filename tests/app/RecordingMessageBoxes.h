#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <QString>

#include "app/MessageBoxes.h"

// Message boxes and file dialogs that a test answers: every box is recorded; Yes/No questions get
// the next of `answers`, then `answer`; Yes/No/Cancel questions the next of `choices`, then
// `choice`, or else Yes or No from `answer`; save dialogs the next of `saveAnswers`, then `saveAs`;
// open dialogs `openFile` (empty: cancelled). Each dialog's folder is kept in `folders`.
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
        return next(answers, answer);
    }
    Answer askOrCancel(QWidget*, const QString& title, const QString& text) override
    {
        boxes.push_back({title, text, Look::Skinned});
        ++choicesAsked;
        return next(choices, choice.value_or(answer ? Answer::Yes : Answer::No));
    }
    QString chooseSaveFile(QWidget*, const QString& title, const QString& filter, const QString& proposed,
                           const QString& folder) override
    {
        boxes.push_back({title, proposed, Look::Skinned});
        lastFilter = filter;
        folders.push_back(folder);
        return next(saveAnswers, saveAs);
    }
    QString chooseOpenFile(QWidget*, const QString& title, const QString& filter, const QString& folder) override
    {
        boxes.push_back({title, QString(), Look::Skinned});
        lastFilter = filter;
        folders.push_back(folder);
        return openFile;
    }

    std::vector<Box> boxes;
    bool answer = false;
    std::deque<bool> answers;
    std::optional<Answer> choice;
    std::deque<Answer> choices;
    int choicesAsked = 0;
    QString saveAs;
    std::deque<QString> saveAnswers;
    QString openFile;
    QString lastFilter;
    std::vector<QString> folders;

private:
    template <typename T>
    static T next(std::deque<T>& queue, const T& otherwise)
    {
        if (queue.empty())
            return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

#pragma once

// The message boxes a user would have been shown, recorded instead, with
// the answers to the questions given in advance.

#include "message_seam.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

struct ShownBox {
    QString kind; // "information", "plain", "warning", "question"
    QString caption;
    QString text;
    bool operator==(const ShownBox&) const = default;
};

class RecordedBoxes final : public common::MessageSeam {
public:
    void information(QWidget*, const QString& text) override
    {
        shown << ShownBox{QStringLiteral("information"), QStringLiteral("Information"), text};
    }
    void plain(QWidget*, const QString& caption, const QString& text) override
    {
        shown << ShownBox{QStringLiteral("plain"), caption, text};
    }
    void warning(QWidget*, const QString& caption, const QString& text) override
    {
        shown << ShownBox{QStringLiteral("warning"), caption, text};
    }
    // Answers Yes unless `answers` says otherwise, in turn.
    bool question(QWidget*, const QString& caption, const QString& text) override
    {
        shown << ShownBox{QStringLiteral("question"), caption, text};
        if (onQuestion)
            onQuestion(caption);
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    QStringList captions() const
    {
        QStringList all;
        for (const ShownBox& box : shown)
            all << box.caption;
        return all;
    }

    QList<ShownBox> shown;
    QList<bool> answers;
    std::function<void(const QString& caption)> onQuestion;
};

} // namespace testsupport

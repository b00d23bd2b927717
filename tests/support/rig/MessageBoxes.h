#pragma once

#include <deque>
#include <string>
#include <vector>
#include <windows.h>

/// Takes the place of message boxes while it lives. One that was not expected fails the test with its text.
class MessageBoxes
{
public:
    struct Box
    {
        std::string text;
        std::string caption;
        UINT nType;
    };

    MessageBoxes();
    /// Fails the test when an expected box never came.
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    /// Expects one more box, and says which button the user chooses in it.
    MessageBoxes& Expect(int nAnswer = IDOK);
    /// From now on any box is in order, and is answered so.
    void AllowAny(int nAnswer = IDOK);

    const std::vector<Box>& Shown() const { return m_shown; }

    /// What the test application does instead of showing a box.
    static int Answer(Box box);

private:
    std::deque<int> m_answers;
    int m_nAnswerToAny = 0;
    std::vector<Box> m_shown;
};

/*
 * Answers message boxes from a queue that the test fills. The living object registers itself in a
 * global, through which the static Answer finds it and records each box it accepts.
 */
#include "MessageBoxes.h"

#include <gtest/gtest.h>

namespace
{
MessageBoxes* g_pCurrent = nullptr;
}

MessageBoxes::MessageBoxes()
{
    g_pCurrent = this;
}

MessageBoxes::~MessageBoxes()
{
    g_pCurrent = nullptr;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " expected message boxes were not shown";
}

MessageBoxes& MessageBoxes::Expect(int nAnswer)
{
    m_answers.push_back(nAnswer);
    return *this;
}

void MessageBoxes::AllowAny(int nAnswer)
{
    m_nAnswerToAny = nAnswer;
}

int MessageBoxes::Answer(Box box)
{
    // A standing answer of 0 means that AllowAny was not called, as no button has that ID.
    if (!g_pCurrent || (g_pCurrent->m_answers.empty() && !g_pCurrent->m_nAnswerToAny))
    {
        ADD_FAILURE() << "unexpected message box: " << box.text;
        return IDCANCEL;
    }

    g_pCurrent->m_shown.push_back(std::move(box));
    // Queued answers go first: after Expect(IDNO) and AllowAny(IDYES), the first box gets IDNO and
    // later ones IDYES.
    if (g_pCurrent->m_answers.empty())
        return g_pCurrent->m_nAnswerToAny;
    const int nAnswer = g_pCurrent->m_answers.front();
    g_pCurrent->m_answers.pop_front();
    return nAnswer;
}

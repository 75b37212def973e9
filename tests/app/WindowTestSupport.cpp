/*
 * Builds file texts for the window tests: a configuration with CRLF line ends and the language and
 * list pair spliced in, and a word list.
 */
#include "WindowTestSupport.h"

QByteArray configText(const char* langue, const char* dicoref, const char* extra)
{
    return QByteArray("[Fenetre]\r\nLeft=10\r\nTop=20\r\nApparence=Standard\r\nSkin=Cooller\r\nLangue=") + langue +
           "\r\nDicoref=" + dicoref + "\r\nDicodef=0\r\n" + extra;
}

QByteArray manyFourLetterWords()
{
    QByteArray text;
    // 26 × 26 = 676 lines, AAAA to AAZZ, each ending in CRLF.
    for (char x = 'A'; x <= 'Z'; ++x)
        for (char y = 'A'; y <= 'Z'; ++y)
            text += QByteArray("AA") + x + y + "\r\n";
    return text;
}

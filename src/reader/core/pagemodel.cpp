// The page model: the page index and the title list, loaded once at start, and the page
// display, which reads the story's picture and text afresh every time a page is shown.

#include "reader/window/tfmmain.h"

#include "platform/core/cp1251.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"

namespace Lumora {

void TFmMain::LoadPageIndex()
{
    PageIndex->clearLines();
    PageIndex->loadFromFile(JoinPath(m_state.ProgramFolder, QStringLiteral("./data/pages.dat")));
    m_state.PageCount = PageIndex->lineCount();
}

void TFmMain::LoadTitleList()
{
    LabelList->clearLines();
    LabelList->loadFromFile(JoinPath(m_state.ProgramFolder, QStringLiteral("./label/label.dat")));
}

qint32 TFmMain::StoryNumber(qint32 page) const
{
    // A page outside the index reads as empty text, which the conversion rejects.
    const QByteArray line = (page >= 1 && page <= PageIndex->lineCount()) ? PageIndex->line(page - 1) : QByteArray();
    return StrToInt(line);
}

void TFmMain::ShowPage(qint32 page)
{
    const qint32 story = StoryNumber(page);
    const QString number = QString::number(story);
    const QString picturePath
        = JoinPath(m_state.ProgramFolder, QStringLiteral("./pic/b") + number + QStringLiteral(".bmp"));
    const QString textPath
        = JoinPath(m_state.ProgramFolder, QStringLiteral("./text/b") + number + QStringLiteral(".txt"));

    if (FileExists(picturePath))
        Img->loadFromFile(picturePath);
    else
        Img->loadFromFile(JoinPath(m_state.ProgramFolder, QStringLiteral("./pic/berror.bmp")));

    if (FileExists(textPath))
        Text->loadFromFile(textPath);
    else
        Text->loadFromFile(JoinPath(m_state.ProgramFolder, QStringLiteral("./text/berror.txt")));

    Label->setCaption(FromCp1251(page >= 1 ? LabelList->line(page - 1) : QByteArray()));
    LbPNum->setCaption(QStringLiteral("Страница№ ") + QString::number(m_state.CurrentPage));
}

} // namespace Lumora

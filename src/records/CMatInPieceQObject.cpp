#include "records/CMatInPieceQObject.h"

std::string CMatInPieceQObject::GetDefaultAnswer() const {
    // Without a comma find returns npos and substr takes the whole text. "Yes,No" gives "Yes";
    // ",No" gives an empty answer.
    return m_strAnswers.substr(0, m_strAnswers.find(','));
}

void CMatInPieceQObject::Serialize(platform::CArchive& ar) {
    ar.Io(m_strQuestion);
    ar.Io(m_strAnswers);
    ar.Io(m_nRequired);
    ar.Io(m_nQuantity);
}

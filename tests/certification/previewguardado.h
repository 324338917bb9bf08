#pragma once

#include "dialogscript.h"

#include "core/informes/tfrm_preview.h"
#include "platform/report/document.h"

#include <QDialog>

#include <memory>

namespace kuvo::test {

// The next modal preview answered by keeping a copy of its pages in `doc`.
inline void guardarPreview(DialogScript &guion, std::shared_ptr<report::Document> &doc)
{
    guion.answerDialog(
        [&doc](QDialog *d) {
            auto *p = qobject_cast<core::TFrm_Preview *>(d);
            EXPECT_TRUE(p && p->Vista()->documento());
            if (p && p->Vista()->documento())
                doc = std::make_shared<report::Document>(*p->Vista()->documento());
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
}

} // namespace kuvo::test

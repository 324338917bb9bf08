#pragma once

#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <functional>
#include <optional>

namespace kuvo::budgets {

// A line dataset of a budget. The measurement lines and header rows its rules before a post
// write, and the line's own write, are one transaction: the rules leave it open, the write ends
// it, so a line that cannot be written leaves its measurement lines as they were.
class LineasEnTransaccion final : public db::TableDataset {
public:
    using db::TableDataset::TableDataset;
    ~LineasEnTransaccion() override;

    // The rules before `linea` is posted; `reglas` is given what undoes their writes, to call
    // before a refusal's message. Over a dataset of this class its write ends the transaction;
    // over any other the rules have one of their own.
    using Reglas = std::function<void(const std::function<void()> &deshacer)>;
    static void Antes_De_Grabar(db::Connection &c, db::Dataset &linea, const Reglas &reglas);

    void empezar(db::Connection &c);
    void terminar();
    void deshacer() noexcept;

protected:
    void writeInsert(const QVariant *values, const std::vector<char> &changed) override;
    void writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed) override;

private:
    void escribir(const std::function<void()> &escritura);

    std::optional<db::Transaction> m_escritura;
};

} // namespace kuvo::budgets

#pragma once

#include <QString>

#include <optional>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::pricedb {

// The user's own entries that the operations tree edits: the groups of quick operations
// (PARAMDETALL group 2, family 3, by IDDETALL, in INTVALOR1 order), the quick operations
// (OPERACIOUSUARI, numbered by IdOperacio across every group), the user KUVO operations and the
// items of the user FIEBDC base. Every value is bound; each change is one transaction and
// database errors reach the caller with nothing changed.
namespace entradas {

// A new group with that name, last (no position) or at the position, the groups from there on
// moved one place down. Gives its IDDETALL.
int Nuevo_Grupo(core::TDBKUVO &dm, const QString &nombre, std::optional<int> posicion = std::nullopt);
// The group's position; 0 when it has none (or there is no such group).
int Posicion_Grupo(core::TDBKUVO &dm, int idDetall);
// False when there is no such group.
bool Renombrar_Grupo(core::TDBKUVO &dm, int idDetall, const QString &nombre);
bool Borrar_Grupo(core::TDBKUVO &dm, int idDetall);
bool Grupo_Tiene_Operaciones(core::TDBKUVO &dm, int idDetall);

// A quick operation in the group described by `texto`: numbered after every other one, or
// given the number `antesDe` (never below 1) with every quick operation of every group from that
// number on moved one number up. Gives its number.
int Nueva_Operacion_Rapida(core::TDBKUVO &dm, int grupo, const QString &texto,
                           std::optional<int> antesDe = std::nullopt);
void Borrar_Operacion_Rapida(core::TDBKUVO &dm, int idOperacio);

// A user KUVO operation with its materials; an item of the user FIEBDC base with every line of
// its decomposition. The budget lines taken from them keep their own copies.
void Borrar_Operacion_Kuvo(core::TDBKUVO &dm, const QString &codope);
void Borrar_Item_Fiebdc(core::TDBKUVO &dm, const QString &codigo);

} // namespace entradas

} // namespace kuvo::pricedb

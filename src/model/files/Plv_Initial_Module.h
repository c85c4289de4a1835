#pragma once
// The default names of the 32 librarian categories.

namespace Plv_Initial_Module {

// Sets A_____A.CatLabel 0-31 to the default category names.
void InitCat();

}  // namespace Plv_Initial_Module

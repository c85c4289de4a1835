// The UI library's areas live in the folders beside this one.

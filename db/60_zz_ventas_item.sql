-- The sales of an item in the lookup grid: the ticket lines of one
-- description, newest first (the listing's own order), so that the grid reads
-- a page of them without sorting every line of the years. The distinct
-- descriptions are found on it too, one seek each. A data.mdb made before it
-- takes this file when it is opened: every statement may run on a file that
-- has it already.
CREATE INDEX IF NOT EXISTS ixFactDescrip ON tblFact (Descrip, fecha DESC, IdTReal DESC, Item);

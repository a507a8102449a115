-- Pandoc lays a table out for a line of 70 columns; a manual page has fewer beside its indent,
-- and man would warn that the table is wider than the line.
function Table(table)
  for _, column in ipairs(table.colspecs) do
    if type(column[2]) == "number" then column[2] = column[2] * 0.9 end
  end
  return table
end

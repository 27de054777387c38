local k, hits = 0, 0
for i = 1, 500000 do
  k = k + 1
  if k == 4 then k = 0 end
  if k == 0 then
    hits = hits + 1
  elseif k == 1 then
    hits = hits + 2
  elseif k == 2 then
    hits = hits + 3
  else
    hits = hits + 4
  end
  if k == 0 then
    hits = hits + 10
  elseif k == 1 then
    hits = hits + 20
  else
    hits = hits + 30
  end
end
print(hits)

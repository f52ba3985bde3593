-- A smoke test in a real editor, under the README's init.lua: a TSX file starts the language server
-- for its project and gets diagnostics, completion through <C-x><C-o> and a hover; once the server
-- has been killed, the next TSX file of the project starts another. Run by nvim_smoke.sh, which
-- names the file, the project root the server must get and whether that root has a configuration;
-- the file has a sibling Next.tsx with an unknown variant.
local file = assert(os.getenv("TOLV_SMOKE_FILE"), "TOLV_SMOKE_FILE must name a TSX file")
local root = assert(os.getenv("TOLV_SMOKE_ROOT"), "TOLV_SMOKE_ROOT must name the project root")
local configured = os.getenv("TOLV_SMOKE_CONFIGURED") == "1"

local function keys(text)
    return vim.api.nvim_replace_termcodes(text, true, false, true)
end

local function fail(message)
    io.stderr:write("nvim smoke: " .. message .. "\n")
    vim.cmd("cquit 1")
end

local function check(condition, message)
    if not condition then
        fail(message)
    end
end

-- Opens a file and gives back its buffer and the client that attaches to it.
local function open_served(path, failure)
    vim.cmd("edit " .. vim.fn.fnameescape(path))
    local opened = vim.api.nvim_get_current_buf()
    local attached
    check(vim.wait(15000, function()
        attached = vim.tbl_values(vim.lsp.buf_get_clients(opened))[1]
        return attached ~= nil
    end, 50), failure)
    return opened, attached
end

vim.o.showmode = false
vim.opt.shortmess:append("c")
-- Clients are numbered from 1, and this finds one that is still starting.
check(vim.lsp.get_client_by_id(1) == nil, "a server started before any TSX file was opened")
local buffer, client = open_served(file, "no client attached to the TSX file")
check(client.config.root_dir == root, "the server's root is " .. tostring(client.config.root_dir))
check(vim.bo.omnifunc == "v:lua.vim.lsp.omnifunc", "omnifunc is '" .. vim.bo.omnifunc .. "'")

vim.cmd("edit " .. vim.fn.fnameescape(vim.fn.fnamemodify(file, ":h") .. "/Other.tsx"))
check(vim.lsp.buf_is_attached(0, client.id), "another file of the project has a server of its own")
vim.cmd("buffer " .. buffer)

local line = vim.api.nvim_buf_get_lines(buffer, 1, 2, false)[1]
local function column(class) -- of the class in the fixture's className, from 0
    return assert(line:find(class .. "[ \"]"), "the fixture holds " .. class) - 1
end

if not vim.wait(15000, function() return #vim.diagnostic.get(buffer) > 0 end, 50) then
    fail("no diagnostics were published")
end
local function flagged(class)
    for _, diagnostic in ipairs(vim.diagnostic.get(buffer)) do
        check(diagnostic.source == "tolv-rbxts", "a diagnostic's source is " .. diagnostic.source)
        if diagnostic.lnum == 1 and diagnostic.col == column(class) then
            return true
        end
    end
    return false
end
check(flagged("hovr:p%-2"), "the unknown variant in hovr:p-2 is not flagged")
check(flagged("bg%-brand") ~= configured,
    configured and "bg-brand is flagged: the configuration did not reach the server"
        or "bg-brand is not flagged without a configuration")

local hover = vim.lsp.buf_request_sync(buffer, "textDocument/hover", {
    textDocument = { uri = vim.uri_from_bufnr(buffer) },
    position = { line = 1, character = column("p%-4") + 1 },
}, 15000)
hover = hover and hover[client.id] and hover[client.id].result
check(hover and hover.contents and hover.contents.value:find("p%-4"),
    "no hover for p-4: " .. vim.inspect(hover))

-- Completion after the trailing `bg-`, as <C-x><C-o> asks for it: the omnifunc answers when the
-- server does, so the check runs from insert mode once the keys have been typed.
local accepted, completions
function TolvSmokeCompleted()
    local info
    local answered = vim.wait(15000, function()
        info = vim.fn.complete_info({ "items", "selected" })
        return #info.items > 0
    end, 50)
    check(answered, "<C-x><C-o> gave no completion items")
    local brand = false
    for _, item in ipairs(info.items) do
        check(vim.startswith(item.word, "bg-"), "a completion after bg- is " .. item.word)
        brand = brand or item.word == "bg-brand"
    end
    check(brand == configured, configured and "bg-brand is not completed"
        or "bg-brand is completed without a configuration")
    accepted = info.items[info.selected + 1].word
    completions = #info.items
    vim.api.nvim_feedkeys(keys("<C-y><Esc><Cmd>lua TolvSmokeAccepted()<CR>"), "n", false)
end

function TolvSmokeAccepted()
    local now = vim.api.nvim_buf_get_lines(buffer, 1, 2, false)[1]
    check(now:find(" " .. accepted .. "\"", 1, true), "accepting " .. accepted .. " gave: " .. now)
    io.stdout:write(string.format("nvim smoke: %d diagnostics, %d completion items, hover ok\n",
        #vim.diagnostic.get(buffer), completions))

    vim.loop.kill(client.rpc.pid, "sigkill")
    check(vim.wait(15000, function() return vim.lsp.get_client_by_id(client.id) == nil end, 50),
        "Neovim keeps the client of the killed server")
    local next_buffer, replacement = open_served(vim.fn.fnamemodify(file, ":h") .. "/Next.tsx",
        "the next TSX file after the server was killed got no server")
    check(replacement.id ~= client.id and replacement.config.root_dir == root,
        "the next TSX file got client " .. replacement.id .. " of " .. replacement.config.root_dir)
    check(vim.wait(15000, function() return #vim.diagnostic.get(next_buffer) > 0 end, 50),
        "the new server published no diagnostics")
    io.stdout:write("nvim smoke: a new server after the first was killed\n")
    vim.lsp.stop_client(replacement.id)
    vim.cmd("qall!")
end

vim.api.nvim_win_set_cursor(0, { 2, column("bg%-") + 2 })
vim.api.nvim_feedkeys(keys("a<C-x><C-o><Cmd>lua TolvSmokeCompleted()<CR>"), "n", false)

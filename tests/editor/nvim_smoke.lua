-- A smoke test in a real editor: headless Neovim attaches the language server to a TSX file and
-- gets diagnostics, completions and a hover. Run by nvim_smoke.sh.
local server = assert(os.getenv("TOLV_LSP"), "TOLV_LSP must name the server")
local file = assert(os.getenv("TOLV_SMOKE_FILE"), "TOLV_SMOKE_FILE must name a TSX file")

local function fail(message)
    io.stderr:write("nvim smoke: " .. message .. "\n")
    vim.cmd("cquit 1")
end

vim.cmd("edit " .. vim.fn.fnameescape(file))
local buffer = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({ name = "tolv-rbxts", cmd = { server }, root_dir = vim.fn.fnamemodify(file, ":h") })
if not client then
    fail("the server did not start")
end
vim.lsp.buf_attach_client(buffer, client)

if not vim.wait(15000, function() return #vim.diagnostic.get(buffer) > 0 end, 50) then
    fail("no diagnostics were published")
end
local diagnostic = vim.diagnostic.get(buffer)[1]
if diagnostic.source ~= "tolv-rbxts" then
    fail("unexpected diagnostic source " .. tostring(diagnostic.source))
end

local line = vim.api.nvim_buf_get_lines(buffer, 1, 2, false)[1]
local column = assert(line:find("bg%-"), "the fixture holds a bg- class") + 1
local position = { textDocument = { uri = vim.uri_from_bufnr(buffer) }, position = { line = 1, character = column } }

local function request(method)
    local responses = vim.lsp.buf_request_sync(buffer, method, position, 15000) or {}
    for _, response in pairs(responses) do
        if response.err then
            fail(method .. " failed: " .. vim.inspect(response.err))
        end
        return response.result
    end
    fail(method .. " got no answer")
end

local completion = request("textDocument/completion")
if not completion or not completion.items or #completion.items == 0 then
    fail("no completion items")
end
local hover = request("textDocument/hover")
if not hover or not hover.contents or not hover.contents.value:find("bg%-") then
    fail("no hover for the class: " .. vim.inspect(hover))
end

io.stdout:write(string.format("nvim smoke: %d diagnostics, %d completion items, hover ok\n",
    #vim.diagnostic.get(buffer), #completion.items))
vim.lsp.stop_client(client)
vim.cmd("qall!")
